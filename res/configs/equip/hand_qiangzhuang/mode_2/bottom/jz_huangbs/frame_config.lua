local root = {
	plistName = "xianxi/jz_huangbs_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_bottom_2_01.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_02.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_03.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_04.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_05.png",
			posX = -16.23,
			posY = 37.29,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_06.png",
			posX = -8.46,
			posY = 22.58,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_07.png",
			posX = -0.69,
			posY = 7.87,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_bottom_2_08.png",
			posX = -24.00,
			posY = 52.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root