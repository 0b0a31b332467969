local root = {
	plistName = "xianxi/ws_kulou_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_bottom_1_01.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_02.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_03.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_04.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_05.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_06.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_07.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_08.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_09.png",
			posX = 52.02,
			posY = -126.28,
			scale = 0.98,
			rotation = -8.00
		}
	}
}
return root