local root = {
	plistName = "xianxi/ws_kulou_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_bottom_2_01.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_02.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_03.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_04.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_05.png",
			posX = 26.10,
			posY = -91.74,
			scale = 0.90,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_06.png",
			posX = 34.70,
			posY = -108.98,
			scale = 0.92,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_07.png",
			posX = 43.30,
			posY = -126.22,
			scale = 0.93,
			rotation = -8.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_08.png",
			posX = 17.50,
			posY = -74.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root