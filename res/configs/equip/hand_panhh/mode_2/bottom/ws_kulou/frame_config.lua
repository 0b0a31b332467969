local root = {
	plistName = "xianxi/ws_kulou_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_bottom_2_01.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_02.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_03.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_04.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_05.png",
			posX = 17.27,
			posY = -85.95,
			scale = 0.94,
			rotation = 2.12
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_06.png",
			posX = 27.04,
			posY = -105.40,
			scale = 0.96,
			rotation = 4.24
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_07.png",
			posX = 36.81,
			posY = -124.85,
			scale = 0.98,
			rotation = 6.36
		},
		{
			frameName = "ws_kulou_xianxi_bottom_2_08.png",
			posX = 7.50,
			posY = -66.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root