local root = {
	plistName = "xianxi/h_xianxi_bottom_2.plist",
	delay = 0.05,
	width = 258.00,
	height = 328.00,
	frames = {
		{
			frameName = "h_xianxi_bottom_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_bottom_2_05.png",
			posX = 10.08,
			posY = -19.04,
			scale = 1.02,
			rotation = 2.24
		},
		{
			frameName = "h_xianxi_bottom_2_06.png",
			posX = 20.16,
			posY = -38.08,
			scale = 1.04,
			rotation = 4.48
		},
		{
			frameName = "h_xianxi_bottom_2_07.png",
			posX = 30.24,
			posY = -57.12,
			scale = 1.06,
			rotation = 6.72
		},
		{
			frameName = "h_xianxi_bottom_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root