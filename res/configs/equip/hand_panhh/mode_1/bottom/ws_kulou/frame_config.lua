local root = {
	plistName = "xianxi/ws_kulou_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_bottom_1_01.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_02.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_03.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_04.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_05.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_06.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_07.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_08.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_1_09.png",
			posX = 46.90,
			posY = -125.83,
			scale = 1.04,
			rotation = 6.00
		}
	}
}
return root